# The built-in functions that stand alone as statements: their values are
# dropped, their effects and messages remain.
=== args
-x -w 0
=== stdin
@f = fopen("{TMP}/x.txt", "w")
fclose(@f)
fclose(@f)
@a[1] = "b"
@a[2] = "a"
sort(@a)
sortd(@a)
numsubs(@a)
minsub(@a)
maxsub(@a)
exists(@a)
eval("fclose(" + str(@f) + ")")
seedrand(1)
random(9, 1)
delvar(@a)
print "left", exists(@a), fopen("{TMP}/x.txt", "r")
system("echo run by a statement", CONST.SYNC)
=== stdout
TAMLO - Version 1.0.0
fclose() issued against unopen fileid 100
fclose() issued against unopen fileid 100
Random number range minimum 9 is greater than maximum 1
left 0 101
run by a statement
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
