# =clear: a queue that is not open is cleared at once; an open queue (here the
# event processor's command queue, held open by the Pylo mode and holding the
# five command-level queries it was sent) is emptied message by message,
# without asking when it holds fewer messages than depth(), and after asking
# (answered on standard input) when it holds that many.
=== args
-x -i {TMP}/commands.tlx
=== file commands.tlx
=conn qm(QM1)
define qlocal(KESTA.PYLO.COMMAND.QUEUE)
define qlocal(Q2)
=clear qlocal(Q2)
=clear qlocal(NOTTHERE)
=pylo
=pylo
=pylo
=pylo
=pylo
=mqsc
dis ql(KESTA.PYLO.COMMAND.QUEUE) curdepth opprocs
=clear qlocal(KESTA.PYLO.COMMAND.QUEUE) depth(10)
=pylo
=pylo
=pylo
=pylo
=pylo
=mqsc
=clear qlocal(KESTA.PYLO.COMMAND.QUEUE) depth(5)
=clear qlocal(KESTA.PYLO.COMMAND.QUEUE) depth(5)
=clear qlocal(KESTA.PYLO.COMMAND.QUEUE)
dis ql(KESTA.PYLO.COMMAND.QUEUE) curdepth
=== stdin
n
y
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] define qlocal(KESTA.PYLO.COMMAND.QUEUE)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] define qlocal(Q2)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] =clear qlocal(Q2)
AMQ8022I: IBM MQ queue 'Q2' cleared.
[hh:mm:ss] =clear qlocal(NOTTHERE)
AMQ8147: Error clearing queue 'NOTTHERE' - Unknown object name
[hh:mm:ss] =pylo
[hh:mm:ss] =pylo
[hh:mm:ss] =pylo
[hh:mm:ss] =pylo
[hh:mm:ss] =pylo
[hh:mm:ss] =mqsc
[hh:mm:ss] dis ql(KESTA.PYLO.COMMAND.QUEUE) curdepth opprocs
QUEUE(KESTA.PYLO.COMMAND.QUEUE) TYPE(QLOCAL) CURDEPTH(5) OPPROCS(1)
[hh:mm:ss] =clear qlocal(KESTA.PYLO.COMMAND.QUEUE) depth(10)
AMQ8022I: 5 messages removed from queue 'KESTA.PYLO.COMMAND.QUEUE'
[hh:mm:ss] =pylo
[hh:mm:ss] =pylo
[hh:mm:ss] =pylo
[hh:mm:ss] =pylo
[hh:mm:ss] =pylo
[hh:mm:ss] =mqsc
[hh:mm:ss] =clear qlocal(KESTA.PYLO.COMMAND.QUEUE) depth(5)
Queue contains 5 messages - continue? AMQ8022I: Clear command cancelled.
[hh:mm:ss] =clear qlocal(KESTA.PYLO.COMMAND.QUEUE) depth(5)
Queue contains 5 messages - continue? AMQ8022I: 5 messages removed from queue 'KESTA.PYLO.COMMAND.QUEUE'
[hh:mm:ss] =clear qlocal(KESTA.PYLO.COMMAND.QUEUE)
AMQ8022I: IBM MQ queue 'KESTA.PYLO.COMMAND.QUEUE' appears to be empty.
[hh:mm:ss] dis ql(KESTA.PYLO.COMMAND.QUEUE) curdepth
QUEUE(KESTA.PYLO.COMMAND.QUEUE) TYPE(QLOCAL) CURDEPTH(0)
Disconnected from 'QM1'
MQSC Command summary - Issued: 9 Success: 8 Fail: 1 
=== stderr
=== status
65
