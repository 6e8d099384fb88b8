# Listings: everything with source line numbers (a run of blank lines is one
# line), the defined functions, a whole function, an internal listing with the
# source line records, help for one command (also as "?"), and listings that
# continue after or before the last one, or find nothing.
=== args
-x -! -i cmds.tlx
=== file cmds.tlx
@a = 1


@b = 2
func twice(v)
  return @v * 2
endfunc
@c = twice(@b)
print @a, @b, @c
=== stdin
ll *
list func
l func twice *
list internal @1,2
? list
help run
ll -,1
list +,1
list +
run
=== stdout
TAMLO - Version 1.0.0
1 2 4
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
CMD:                1 > @a = 1
INF: 1 function loaded
DBG>ll *
Line:    1 CMD:                1 > @a = 1
Line:    2 CMD:                2   
Line:    4 CMD:                3   @b = 2
Line:    8 CMD:                4   @c = twice(@b)
Line:    9 CMD:                5   print @a, @b, @c
DBG>list func
Functions
  twice(v)
DBG>l func twice *
FNC:(twice     )    1   func twice(v)
FNC:(twice     )    2     return @v * 2
FNC:(twice     )    3   endfunc
DBG>list internal @1,2
CMD:                    @a = 1
CMD:                1 > @a = 1
CMD:                2   
DBG>? list
  list [internal] [func [name]] [range]    List statements: range is N, @first,N, @first,@last, *, +[,N] or -[,N]; func alone lists the functions
DBG>help run
  run                                      Run to the next breakpoint; with no breakpoints leave the debugger and run to the end
DBG>ll -,1
No lines found in range 1-0
DBG>list +,1
CMD:                3   @b = 2
DBG>list +
CMD:                4   @c = twice(@b)
CMD:                5   print @a, @b, @c
DBG>run
=== status
64
