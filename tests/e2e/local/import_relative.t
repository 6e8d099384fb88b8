# A relative name in =import is found in the folder of the importing file; a
# file imported by a file of another folder is looked for in that folder.  With
# standard input as the command file, the filepath setting is the folder.
=== args
-x -F {TMP}/lib
=== file lib/top.tlx
=set cmdhist(20)
=import file(deeper/inner.tlx)
=== file lib/deeper/inner.tlx
=set cmdhist(21)
=import file(leaf.tlx)
=== file lib/deeper/leaf.tlx
=set cmdhist(22)
=== stdin
=import file(top.tlx)
=import file(missing.tlx)
=import
=import quiet
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =import file(top.tlx)
[hh:mm:ss] =import file(deeper/inner.tlx)
[hh:mm:ss] =import file(leaf.tlx)
[hh:mm:ss] =import file(missing.tlx)
Can not open file '{TMP}/lib/missing.tlx'
[hh:mm:ss] =import
Please specify a file name.
[hh:mm:ss] =import quiet
Please specify a file name.
[hh:mm:ss] =set cmdhist(20)
cmdhist setting changed
[hh:mm:ss] =set cmdhist(21)
cmdhist setting changed
[hh:mm:ss] =set cmdhist(22)
cmdhist setting changed
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
