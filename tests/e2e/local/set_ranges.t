# =set refuses values outside a setting's range with its range message; 0 and
# "auto" are both accepted for columns, "unlimited" for defmaxresp; a named
# value that is not in the setting's table is refused.
=== args
-x
=== stdin
=set history(50)
=set history(100)
=set cmdhist(2)
=set cmdhist(1001)
=set columns(51)
=set columns(0)
=set columns(auto)
=set defmaxresp(unlimited)
=set defmaxresp(many)
=set units(bogus)
=set colwidth(4) colwidth(5)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set history(50)
Please enter a value for 'history' between 100 and 1000000
[hh:mm:ss] =set history(100)
history setting changed
[hh:mm:ss] =set cmdhist(2)
Please enter a value for 'cmdhist' between 3 and 1000
[hh:mm:ss] =set cmdhist(1001)
Please enter a value for 'cmdhist' between 3 and 1000
[hh:mm:ss] =set columns(51)
Please enter a value for 'columns' between 1 and 50 or 'auto'
[hh:mm:ss] =set columns(0)
columns setting changed
[hh:mm:ss] =set columns(auto)
columns setting changed
[hh:mm:ss] =set defmaxresp(unlimited)
defmaxresp setting changed
[hh:mm:ss] =set defmaxresp(many)
Please enter a value for 'defmaxresp' between 1 and 999999999 or 'unlimited'
[hh:mm:ss] =set units(bogus)
Unknown setting 'units(bogus)'
[hh:mm:ss] =set colwidth(4) colwidth(5)
Please enter a value for 'colwidth' between 5 and 200
colwidth setting changed
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
