# An =import of a file that is already being read reports the chain of imports
# that leads back to it and imports nothing; the rest of the importing file
# still runs.  The =import commands stand on the last line of each file, so that
# the line numbers shown are those of the =import lines however the files are
# read.
=== args
-x -i main.tlx
=== file main.tlx
=set cmdhist(10)
=import file(first.tlx)
=== file first.tlx
=set cmdhist(11)
=import file(second.tlx)
=== file second.tlx
=set cmdhist(12)

=import file(first.tlx)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =import file(first.tlx)
[hh:mm:ss] =import file(second.tlx)
[hh:mm:ss] =import file(first.tlx)
Import file recursion detected
'second.tlx' imports file 'first.tlx' on line 3
'first.tlx' imports file 'second.tlx' on line 2
[hh:mm:ss] =set cmdhist(10)
cmdhist setting changed
[hh:mm:ss] =set cmdhist(11)
cmdhist setting changed
[hh:mm:ss] =set cmdhist(12)
cmdhist setting changed
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
