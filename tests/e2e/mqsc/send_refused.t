# Clauses of the console that cannot be applied refuse the command before it
# is sent, each with its message: =WHERE and the other clauses on commands that
# are not displays, a second sort clause, a second =MAXRESP, a limit that is no
# number, unknown attributes, expressions and values in error.  The queue
# manager never sees these commands, and each counts as a failure.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.ONE)
ALTER QLOCAL(APP.ONE) DESCR('x') =WHERE(CURDEPTH > 1)
DEFINE QLOCAL(APP.TWO) =SORT(QUEUE)
DIS QL(*) =SORT(QUEUE) =SORTD(CURDEPTH)
DIS QL(*) =MAXRESP(5) =MAXRESP(6)
DIS QL(*) =MAXRESP(five)
DIS QL(*) =WHERE(NOSUCH > 1)
DIS QL(*) =WHERE(CURDEPTH >)
DIS QL(*) =WHERE(DESCR EQ 'open
DIS QL(*) =FIND('a' 'b')
ALTER QL(APP.ONE) -DESCR
DIS QL(APP.*) =WHERE(CURDEPTH = 0)
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.ONE)
AMQ8006I: IBM MQ queue created.
[12:00:00] ALTER QLOCAL(APP.ONE) DESCR('x') =WHERE(CURDEPTH > 1)
Command is not suitable for =WHERE() clause
[12:00:00] DEFINE QLOCAL(APP.TWO) =SORT(QUEUE)
Command is not suitable for =SORT() or =SORTD() clause
[12:00:00] DIS QL(*) =SORT(QUEUE) =SORTD(CURDEPTH)
You can only have one =SORT() or =SORTD() clause
[12:00:00] DIS QL(*) =MAXRESP(5) =MAXRESP(6)
You can only have one =MAXRESP() clause
[12:00:00] DIS QL(*) =MAXRESP(five)
=MAXRESP() should specify an integer
[12:00:00] DIS QL(*) =WHERE(NOSUCH > 1)
Unknown variable 'NOSUCH'
[12:00:00] DIS QL(*) =WHERE(CURDEPTH >)
An operand was expected after '>' at position 26
[12:00:00] DIS QL(*) =WHERE(DESCR EQ 'open
No closing bracket found for '=WHERE' keyword
[12:00:00] DIS QL(*) =FIND('a' 'b')
Unexpected quote in keyword '=FIND'
[12:00:00] ALTER QL(APP.ONE) -DESCR
MQSC modifiers are only supported on DISPLAY commands
[12:00:00] DIS QL(APP.*) =WHERE(CURDEPTH = 0)
QUEUE(APP.ONE) TYPE(QLOCAL) CURDEPTH(0)
Disconnected from 'QM1'
MQSC Command summary - Issued: 12 Success: 2 Fail: 10 
=== stderr
=== status
65
