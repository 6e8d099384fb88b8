# Attribute modifiers choose what a display shows: -ALL +CURDEPTH only the
# current depth (with the object's name), -DESCR everything but the
# description, "#" patterns every attribute whose name holds the text.
# Modifiers belong to displays.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.A) DESCR('first queue')
DEFINE QLOCAL(APP.B) DESCR('second queue')
DIS Q(APP.*) -ALL +CURDEPTH
DIS Q(APP.*) DESCR MAXDEPTH CURDEPTH -DESCR
DIS QL(APP.A) ALL -ALL +#DEPTH
DIS QL(APP.A) ALL -#DATE,#TIME -ALL +MAXDEPTH,#Q,DESCR -DESCR
ALTER QLOCAL(APP.A) -DESCR
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.A) DESCR('first queue')
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.B) DESCR('second queue')
AMQ8006I: IBM MQ queue created.
[12:00:00] DIS Q(APP.*) -ALL +CURDEPTH
QUEUE(APP.A) CURDEPTH(0)
QUEUE(APP.B) CURDEPTH(0)
[12:00:00] DIS Q(APP.*) DESCR MAXDEPTH CURDEPTH -DESCR
QUEUE(APP.A) TYPE(QLOCAL) CURDEPTH(0) MAXDEPTH(5000)
QUEUE(APP.B) TYPE(QLOCAL) CURDEPTH(0) MAXDEPTH(5000)
[12:00:00] DIS QL(APP.A) ALL -ALL +#DEPTH
QUEUE(APP.A) CURDEPTH(0) MAXDEPTH(5000) QDEPTHHI(80) QDEPTHLO(20)
[12:00:00] DIS QL(APP.A) ALL -#DATE,#TIME -ALL +MAXDEPTH,#Q,DESCR -DESCR
AMQ8409I: Display Queue details.
QUEUE(APP.A)        ACCTQ(QMGR)         BOQNAME( )          CLWLUSEQ(QMGR)
IMGRCOVQ(QMGR)      INITQ( )            MAXDEPTH(5000)      MONQ(QMGR)
MSGDLVSQ(PRIORITY)  QDEPTHHI(80)        QDEPTHLO(20)        QDPHIEV(DISABLED)
QDPLOEV(DISABLED)   QDPMAXEV(ENABLED)   QSVCIEV(NONE)       QSVCINT(999999999)
STATQ(QMGR)         STREAMQ( )          STRMQOS(BESTEF)
[12:00:00] ALTER QLOCAL(APP.A) -DESCR
MQSC modifiers are only supported on DISPLAY commands
Disconnected from 'QM1'
MQSC Command summary - Issued: 7 Success: 6 Fail: 1 
=== stderr
=== status
65
