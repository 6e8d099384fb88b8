# The object header of a display is the response separator: the separator
# style shows it as its message, a rule, a blank line or not at all, and with
# autosep only when objects take more than one line.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.Q1) DESCR('a description of forty-five characters ok')
=set colstyle(fixed)
DIS QL(APP.Q1) DESCR CURDEPTH
=set separator(solid)
DIS QL(APP.Q1) DESCR CURDEPTH
=set separator(dotted)
DIS QL(APP.Q1) DESCR CURDEPTH
=set separator(blank)
DIS QL(APP.Q1) DESCR CURDEPTH
=set separator(none)
DIS QL(APP.Q1) DESCR CURDEPTH
=set separator(solid) autosep(on)
DIS QL(APP.Q1) DESCR CURDEPTH
DIS QL(APP.Q1) CURDEPTH
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.Q1) DESCR('a description of forty-five characters o
k')
AMQ8006I: IBM MQ queue created.
[12:00:00] =set colstyle(fixed)
colstyle setting changed
[12:00:00] DIS QL(APP.Q1) DESCR CURDEPTH
AMQ8409I: Display Queue details.
QUEUE(APP.Q1)       TYPE(QLOCAL)        CURDEPTH(0)
DESCR(a description of forty-five characters ok)
[12:00:00] =set separator(solid)
separator setting changed
[12:00:00] DIS QL(APP.Q1) DESCR CURDEPTH
________________________________________________________________________________
QUEUE(APP.Q1)       TYPE(QLOCAL)        CURDEPTH(0)
DESCR(a description of forty-five characters ok)
[12:00:00] =set separator(dotted)
separator setting changed
[12:00:00] DIS QL(APP.Q1) DESCR CURDEPTH
--------------------------------------------------------------------------------
QUEUE(APP.Q1)       TYPE(QLOCAL)        CURDEPTH(0)
DESCR(a description of forty-five characters ok)
[12:00:00] =set separator(blank)
separator setting changed
[12:00:00] DIS QL(APP.Q1) DESCR CURDEPTH

QUEUE(APP.Q1)       TYPE(QLOCAL)        CURDEPTH(0)
DESCR(a description of forty-five characters ok)
[12:00:00] =set separator(none)
separator setting changed
[12:00:00] DIS QL(APP.Q1) DESCR CURDEPTH
QUEUE(APP.Q1)       TYPE(QLOCAL)        CURDEPTH(0)
DESCR(a description of forty-five characters ok)
[12:00:00] =set separator(solid) autosep(on)
separator setting changed
autosep setting changed
[12:00:00] DIS QL(APP.Q1) DESCR CURDEPTH
________________________________________________________________________________
QUEUE(APP.Q1)       TYPE(QLOCAL)        CURDEPTH(0)
DESCR(a description of forty-five characters ok)
[12:00:00] DIS QL(APP.Q1) CURDEPTH
QUEUE(APP.Q1)       TYPE(QLOCAL)        CURDEPTH(0)
Disconnected from 'QM1'
MQSC Command summary - Issued: 8 Success: 8 Fail: 0 
=== stderr
=== status
0
