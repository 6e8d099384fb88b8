# A debugging session driven through standard input: a breakpoint in a function
# not called yet, run to it, the call stack with the selected frame marked, a
# caller's variable printed and changed in its frame (the script prints the
# changed total later), listings after and before, clearing, runout leaving the
# while loop at the first statement after it, eval of the if condition, and run
# with no breakpoints left to the end.  The script's output stays on standard
# output; the debugger's on standard error.
=== args
-x -! -i cmds.tlx
=== file cmds.tlx
func add(n)
  * adds to the caller's total
  @total = @total + @n
  return @total
endfunc

@total = 0
@i = 0
while (@i < 3)
  @i = @i + 1
  add(@i)
endwhile
if (@total > 5)
  print "total", @total
endif
print "done", @i
=== stdin
bp add 3
bl
run
where
sf 0
print @i, @total
@total = 100
list +
list -
bc *
bl
runout
eval
run
=== stdout
TAMLO - Version 1.0.0
total 106
done 3
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
CMD:                2 > @total = 0
INF: 1 function loaded
DBG>bp add 3
DBG>bl
FNC:(add       )    3!    @total = @total + @n
DBG>run
Breakpoint at line 3 of function 'add'
FNC:(add       )    3!>   @total = @total + @n
DBG>where
Line:    9 [ 0] CMD:                4   while (@i < 3)
Line:   11 [ 0] CMD:                6     add(@i)
Line:    3 [ 1]+FNC:(add       )    3!>   @total = @total + @n
DBG>sf 0
Line:    9 [ 0]+CMD:                4   while (@i < 3)
Line:   11 [ 0]+CMD:                6     add(@i)
Line:    3 [ 1] FNC:(add       )    3!>   @total = @total + @n
DBG>print @i, @total
1 0
DBG>@total = 100
DBG>list +
FNC:(add       )    4     return @total
FNC:(add       )    5   endfunc
DBG>list -
FNC:(add       )    1   func add(n)
FNC:(add       )    2     * adds to the caller's total
FNC:(add       )    3!>   @total = @total + @n
DBG>bc *
DBG>bl
No breakpoints set
DBG>runout
CMD:                8 > if (@total > 5)
DBG>eval
Result:'1'
DBG>run
=== status
64
