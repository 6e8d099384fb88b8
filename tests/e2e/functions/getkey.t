# getkey in line mode reads a key from standard input (here a pipe, while the
# commands come from a file); at the end of the input it gives 0 at once.
=== args
-x -i {TMP}/keys.tlx
=== file keys.tlx
@t = _time
print "key", getkey(5), getkey(5)
print "at the end", getkey(30), _time - @t < 10
=== stdin
k
=== stdout
TAMLO - Version 1.0.0
key 107 10
at the end 0 1
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
