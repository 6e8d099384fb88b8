# =output copies every output line to a file until "=output" closes it; the
# command that closes the file is not copied.  append(yes) adds to the file.
=== args
-x
=== stdin
=set cmdhist(10)
=output file(copy.txt)
=set cmdhist(11)
=set history(5)
=output
=set cmdhist(12)
=output file(copy.txt) append(yes)
=set cmdhist(13)
=output
=output file(nodir/copy.txt)
=== expect-file copy.txt
cmdhist setting changed
Please enter a value for 'history' between 100 and 1000000
cmdhist setting changed
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =set cmdhist(10)
cmdhist setting changed
[hh:mm:ss] =output file(copy.txt)
[hh:mm:ss] =set cmdhist(11)
cmdhist setting changed
[hh:mm:ss] =set history(5)
Please enter a value for 'history' between 100 and 1000000
[hh:mm:ss] =output
[hh:mm:ss] =set cmdhist(12)
cmdhist setting changed
[hh:mm:ss] =output file(copy.txt) append(yes)
[hh:mm:ss] =set cmdhist(13)
cmdhist setting changed
[hh:mm:ss] =output
[hh:mm:ss] =output file(nodir/copy.txt)
Can not open output file 'nodir/copy.txt'
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
