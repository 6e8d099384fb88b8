# A script writes a file with fprint and reads it back with fgets: identifiers
# start at 100 and are not reused, text printed with :s: waits for the next
# fprint (or for fclose), _sep writes a rule, and the end of the file gives -1.
=== args
-x
=== stdin
print "missing", fopen("{TMP}/no/such/dir/file", "r")
@out = fopen("{TMP}/data.txt", "w")
print "out", @out
fprint @out, "alpha", 1 + 1
fprint @out, :5: 42, :5l: "x", "|"
fprint @out, :s: "par"
fprint @out, :n: "tial", _sep
fprint @out, :s: "kept until fclose"
print "close", fclose(@out), fclose(@out)
@in = fopen("{TMP}/data.txt", "r")
print "in", @in
@n = fgets(@in, @line)
while (@n >= 0)
  print :3: @n, "[" + @line + "]"
  @n = fgets(@in, @line)
endwhile
print "end", @n, fgets(@in, @line)
fclose(@in)
=== stdout
TAMLO - Version 1.0.0
missing -1
out 100
fclose() issued against unopen fileid 100
close 1 0
in 101
  7 [alpha 2]
 13 [   42 x     |]
  7 [partial]
 80 [___________________________________________________________________________
_____]
 17 [kept until fclose]
end -1 -1
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
