# A distributed queue manager takes RESET QSTATS only as PCF: the command goes
# out as the PCF Reset Queue Statistics, and its answer is shown as queue
# statistics.  A form other than RESET QSTATS(name) is answered by the console
# itself with runmqsc's syntax error.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.ONE)
RESET QSTATS(APP.ONE)
RESET QSTATS('APP.ONE')
RESET QSTATS(NOSUCH)
RESET QSTATS(APP.ONE) CMDSCOPE(*)
RESET QSTATS
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.ONE)
AMQ8006I: IBM MQ queue created.
[12:00:00] RESET QSTATS(APP.ONE)
QSTATS(APP.ONE) RESETINT(0) HIQDEPTH(0) MSGSIN(0) MSGSOUT(0)
[12:00:00] RESET QSTATS('APP.ONE')
QSTATS(APP.ONE) RESETINT(0) HIQDEPTH(0) MSGSIN(0) MSGSOUT(0)
[12:00:00] RESET QSTATS(NOSUCH)
AMQ8147: Unknown object name
[12:00:00] RESET QSTATS(APP.ONE) CMDSCOPE(*)
AMQ8405: Syntax error detected at or near command segment below :-
RESET QSTATS(APP.ONE) CMDSCOPE(*)

AMQ8427: Valid syntax for the MQSC command:

  RESET QSTATS( generic_q_name )
[12:00:00] RESET QSTATS
AMQ8405: Syntax error detected at or near command segment below :-
RESET QSTATS

AMQ8427: Valid syntax for the MQSC command:

  RESET QSTATS( generic_q_name )
Disconnected from 'QM1'
MQSC Command summary - Issued: 6 Success: 4 Fail: 2 
=== stderr
=== status
65
