# The edge cases of the built-in functions, printed one per line.
=== args
-x
=== env
TZ=UTC
=== stdin
print "substr", substr("abcdef", 3, 2), "[" + substr("abcdef", 7, 2) + "]", substr("abcdef", 0, 2)
print "findstr", findstr("abcabc", "c"), findstri("ABCABC", "c"), findstr("abc", "x")
print "cmpver", cmpver("9.2.0.1", "9.10"), cmpver("9.10", "9.2.0.1"), cmpver("9.1", "9.1.0")
print "round", round(-2.5), floor(-2.5), ceil(-2.5), round(2.5)
print "items", numitems("a, b,,c"), itemval("a, b,,c", 2), "[" + itemval("a, b,,c", 3) + "]"
print "date", date(1709294400, "dd mmm y"), date(1709294400, "D DD t j J h P")
print "date", date(1709294400)
print "mqtime", mqtime("20240301", "12000000"), mqtime("2024-03-01", "12.00.00"), mqtime("", "12000000")
print "const", constname("MQQT", 1), constdesc("MQRC", 2035), constvalue("MQRC_NOT_AUTHORIZED")
print "attr", valueof("DESCR", "QUEUE(Q1) DESCR('a b')"), attrstr("QUEUE", "QUEUE(my.q) X(1)")
print "str", str(1/4), strlen("hello"), strreplace("aaaa", "aa", "b"), trimstr("xxaxx", "x")
print "case", upper("abc"), lower("ABC"), sqrt(16), power(2, 3), max(1, 5, 2), min(3, -1)
print "eval", eval("1 + 2 * 3"), eval("upper('q')")
seedrand(7)
@r = random(1, 6)
print "random", @r >= 1 & @r <= 6, random(5, 5)
=== stdout
TAMLO - Version 1.0.0
substr cd [] a
findstr 3 3 0
cmpver -1 1 0
round -3 -3 -2 3
items 4 b []
date 1st March 2024 Fri Friday 12:00:00 60 61 12 PM
date 12:00 01/03/2024
mqtime 1709294400 1709294400 0
const MQQT_LOCAL Not authorized 2035
attr a b QUEUE('my.q')
str 0.25 5 bb a
case ABC abc 4.00 8.00 5.00 -1.00
eval 7 Q
random 1 5
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
