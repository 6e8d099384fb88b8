# Listings: everything with source line numbers (a run of blank lines is one
# line), the defined functions, a whole function, an internal listing with the
# source line records, the help table and help for one command (also as "?"),
# and listings that continue after or before the last one, or find nothing.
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
help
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
DBG>help
Debugger commands
  bc [line | function [line] | *]          Clear the breakpoint on the current statement, on a line, on a line of a function, or all
  bl                                       List the breakpoints
  bp [line | function [line]]              Set a breakpoint on the current statement, on a line, or on a line of a function (line 1 when none is given)
  end                                      End the program
  eval                                     Evaluate the expression of the current statement
  help [command]                           Show the debugger commands, or one of them
  list [internal] [func [name]] [range]    List statements: range is N, @first,N, @first,@last, *, +[,N] or -[,N]; func alone lists the functions
  llist [internal] [func [name]] [range]   As list, with the source line numbers
  print item[,item...]                     Print variables or expressions, as the print command, in the selected stack frame
  run                                      Run to the next breakpoint; with no breakpoints leave the debugger and run to the end
  runout                                   Run until the innermost active loop ends
  sf level                                 Select the stack frame that print and eval use
  where                                    Show the call stack and the current statement
  @variable = expression                   Assign a value to a variable in the selected stack frame
  <empty line>                             Run the current statement and stop at the next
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
