# Trace mode (debug letter t) shows every statement as it runs and each
# assignment before and after it: integers, doubles, strings, array elements and
# variables that do not exist yet; nothing is read from standard input.
=== args
-x -D t -i cmds.tlx
=== file cmds.tlx
@n = 1.5
@s = "abc"
@s = @s + "d"
@arr[2] = 7
var v
func bump(x)
  @n = @n + @x
endfunc
bump(1)
print @n, @s, @arr[2]
=== stdout
TAMLO - Version 1.0.0
2.50 abcd 7
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
CMD:                1 > @n = 1.5
    BEFORE :@n = (not exist)
     AFTER :@n = 1.500000
CMD:                2 > @s = "abc"
    BEFORE :@s = (not exist)
     AFTER :@s = 'abc'
CMD:                3 > @s = @s + "d"
    BEFORE :@s = 'abc'
     AFTER :@s = 'abcd'
CMD:                4 > @arr[2] = 7
    BEFORE :@arr[2] = (not exist)
     AFTER :@arr[2] = 7
CMD:                5 > bump(1)
FNC:(bump      )    1 > func bump(x)
FNC:(bump      )    2 >   @n = @n + @x
    BEFORE :@n = 1.500000
     AFTER :@n = 2.500000
FNC:(bump      )    3 > endfunc
CMD:                6 > print @n, @s, @arr[2]
=== status
64
