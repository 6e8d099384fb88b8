# Breakpoint edge cases and bad debugger input: bp on a comment line moves to
# the next statement with a warning (bc of the comment line clears it), bp
# twice, bc of a line without one, numbers below 1, out of range or not
# numbers, unknown or too long function names, the eleventh breakpoint, commands
# joined by ";", unknown commands, a frame out of range, runout outside any
# loop, an undefined variable
# in print (only its message), eval of an assignment's value, assignments the
# debugger refuses (a read-only system variable, a bad expression); then standard
# input ends in the middle of the session and the run ends there (the last
# print never runs).
=== args
-x -! -i cmds.tlx
=== file cmds.tlx
* settings
@a = 1
* a comment line
@b = 2
func f()
  print "f"
endfunc
print @a, @b
=== stdin
bp 3
bp 4
bc 3
bc 3
bp 3
bc 2
bp #1
bp 0
bp x1
bp abcdefghijabcdefghijabcdefghijabc
bp 12a
bp *
bp 50
bp f
bp f 9
bp 60; bp 61; bp 62; bp 63
bp 64
bp 65
bl
list @40,@45
list 0
list @5
sf 3
runout
list func nope
help nope
step
@nope
print @zz
eval
_nl = 1
@b = 2 +
bc f 9
bc *
bl

=== stdout
TAMLO - Version 1.0.0
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
CMD:                2 > @a = 1
INF: 1 function loaded
DBG>bp 3
Warning - setting breakpoint on next available line.
DBG>bp 4
Breakpoint on line 4 already set.
DBG>bc 3
DBG>bc 3
Breakpoint line 3 is not currently set.
DBG>bp 3
Warning - setting breakpoint on next available line.
DBG>bc 2
Breakpoint line 2 is not currently set.
DBG>bp #1
Warning - setting breakpoint on next available line.
DBG>bp 0
The line number should be 1 or greater.
DBG>bp x1
Function name 'x1' is not defined.
DBG>bp abcdefghijabcdefghijabcdefghijabc
Function name 'abcdefghijabcdefghijabcdefghijabc' is too long.
DBG>bp 12a
Please enter a valid line number.
DBG>bp *
Asterisk(*) is not supported by 'bp' command.
DBG>bp 50
Warning - breakpoint set on non-existent line.
DBG>bp f
DBG>bp f 9
Warning - breakpoint set on non-existent line.
DBG>bp 60; bp 61; bp 62; bp 63
Warning - breakpoint set on non-existent line.
Warning - breakpoint set on non-existent line.
Warning - breakpoint set on non-existent line.
Warning - breakpoint set on non-existent line.
DBG>bp 64
Warning - breakpoint set on non-existent line.
DBG>bp 65
Maximum limit of 10 breakpoints already set.
DBG>bl
CMD:                2!> @a = 1
CMD:                4!  @b = 2
FNC:(f         )    1!  func f()
Breakpoints for which there is no current line:
  Line    50 of the main program
  Line    60 of the main program
  Line    61 of the main program
  Line    62 of the main program
  Line    63 of the main program
  Line    64 of the main program
  Line     9 of function 'f'
DBG>list @40,@45
No lines found in range 40-45
DBG>list 0
The line number should be 1 or greater.
DBG>list @5
Please enter a valid line number.
DBG>sf 3
Please enter a stack frame between 0 and 0.
DBG>runout
Not currently inside loop
DBG>list func nope
Function 'nope' not found.
DBG>help nope
Unknown debugger command 'nope'.
DBG>step
Unrecognised Debug Command
DBG>@nope
Unrecognised Debug Command
DBG>print @zz
Error Message: Variable '@zz' is not defined in the current scope.
DBG>eval
Result:'1'
DBG>_nl = 1
You can not set the value of system variable _nl.
DBG>@b = 2 +
Error Message: An operand was expected after '+' at position 7
DBG>bc f 9
DBG>bc *
DBG>bl
No breakpoints set
DBG>
CMD:                4 > @b = 2
DBG>
End of debug input
=== status
64
