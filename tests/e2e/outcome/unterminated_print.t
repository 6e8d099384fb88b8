# Text printed without a line end is never lost: prints onto one line build it
# up until a line end comes, and what is still open when the run ends is
# written as its last line, as an fprint file's open line is written when the
# file is closed at the end (as it was printed, without a line end).
=== args
-x -i {TMP}/commands.tlx
=== file commands.tlx
@f = fopen("{TMP}/out.txt", "w")
@i = 0
while (@i < 5)
  print :s: @i
  fprint @f, :s: @i
  @i = @i + 1
endwhile
print "|end of line"
fprint @f, "|end of line"
fprint @f, :s: "open in file"
print :s: "progress..."
print :s: "done"
=== stdout
TAMLO - Version 1.0.0
0 1 2 3 4 |end of line
progress... done
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
=== expect-file out.txt
0 1 2 3 4 |end of line
open in file