# Wrong types, wrong parameter counts (through eval, since a command file with a
# parse error does not run), files that are not open, a 100,000-character line
# read with fgets, and a date that cannot be converted.  An error function lets
# the script go on after each run-time error.
=== args
-x -w 0
=== stdin
func onerror()
endfunc
_error_func = "onerror"
print substr(42, 1, 1)
print findstri("a", 1)
print cmpver(9, "9")
print upper(5)
print strreplace("a", 2, "b")
print trimstr("a", "b", "c", "d")
print constname(1, 1)
print system()
print eval("substr('a', 1)")
print eval("sqrt(1, 2)")
print eval("1 +")
print date(1, "y", 3)
print date(999999999999999999)
print "fgets", fgets(99, @v), "fclose", fclose(99)
@s = "x"
while (strlen(@s) < 100000)
  @s = @s + @s
endwhile
@s = substr(@s, 1, 99999) + "!"
@f = fopen("{TMP}/long.txt", "w")
fprint @f, @s
fprint @f, "next"
fclose(@f)
@f = fopen("{TMP}/long.txt", "r")
print "long", fgets(@f, @back), strlen(@back), substr(@back, 99998, 3), @back = @s
print "next", fgets(@f, @back), @back
print "still running"
=== stdout
TAMLO - Version 1.0.0
Runtime error: print substr(42, 1, 1)
Error Message: Function SUBSTR() only accepts strings as arguments
Runtime error: print findstri("a", 1)
Error Message: Function FINDSTR() only accepts strings as arguments
Runtime error: print cmpver(9, "9")
Error Message: Function CMPVER() only accepts strings as arguments
Runtime error: print upper(5)
Error Message: Function UPPER() accepts only strings or list arguments
Runtime error: print strreplace("a", 2, "b")
Error Message: The second parameter to function strreplace() must be a string.
Runtime error: print trimstr("a", "b", "c", "d")
Error Message: Function trimstr() has a maxiumum of three parameters.
Runtime error: print constname(1, 1)
Error Message: The parameter to constName function must be a string
Runtime error: print system()
Error Message: Function SYSTEM takes 1 or 2 parameters
Runtime error: print eval("substr('a', 1)")
Error Message: Function SUBSTR at position 0 takes 3 parameters
Runtime error: print eval("sqrt(1, 2)")
Error Message: Function SQRT at position 0 takes 1 parameter
Runtime error: print eval("1 +")
Error Message: An operand was expected after '+' at position 2
Runtime error: print date(1, "y", 3)
Error Message: Unrecognised parameters to date() function
Runtime error: print date(999999999999999999)
Error Message: Invalid date in date() function
File Identifier 99 is not an open file
fclose() issued against unopen fileid 99
fgets -2 fclose 0
long 100000 100000 xx! 1
next 4 next
still running
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
