# print formats: widths and alignment, no separating blank, decimals, lines kept
# open by :s:, _sep separator lines (in the msg style a solid rule of the width),
# fprint to the console, and an identifier that is not an open file.
=== args
-x
=== stdin
print "a", "b"
print "a", :n: "b"
print :5: 42, "|"
print :5l: 42, "|"
print :5: "x", "|"
print :5r: "x", :3: 1.5
print :p3: 1/3
print 1/3
print :p0: 2/3, :2: "longer"
print :s: "abc"
print "def"
print :s: "one"
print :n: "two", _sep
print "x" + _nl + "y"
print
fprint 1, "to the console", 2
fprint 99, "x"
print "done"
=== stdout
TAMLO - Version 1.0.0
a b
ab
   42 |
42    |
x     |
    x 1.50
0.333
0.33
1 longer
abc def
onetwo
________________________________________________________________________________
x
y

to the console 2
File Identifier 99 is not an open file
done
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
