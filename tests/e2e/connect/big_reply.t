# A reply larger than the reply area: the command server packs all the
# responses of a display into one message of about 6 KB, more than the 4 KB
# the reply area starts with; the area grows and the whole reply arrives, the
# same lines as unpacked responses give.
=== args
-m QM1
=== env
MQSIM_PACK=1000
=== stdin
dis ql(SYSTEM.*) descr
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] dis ql(SYSTEM.*) descr
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.ACCOUNTING.QUEUE)    TYPE(QLOCAL)
DESCR(IBM MQ Accounting Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.ACTIVITY.QUEUE)      TYPE(QLOCAL)
DESCR(IBM MQ Activity Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.CHANNEL.EVENT)       TYPE(QLOCAL)
DESCR(IBM MQ Channel Event Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.COMMAND.EVENT)       TYPE(QLOCAL)
DESCR(IBM MQ Command Event Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.COMMAND.QUEUE)       TYPE(QLOCAL)
DESCR(IBM MQ Admin Command Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.CONFIG.EVENT)        TYPE(QLOCAL)
DESCR(IBM MQ Configuration Event Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.LOGGER.EVENT)        TYPE(QLOCAL)
DESCR(IBM MQ Logger Event Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.PERFM.EVENT)         TYPE(QLOCAL)
DESCR(IBM MQ Performance Event Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.PUBSUB.EVENT)        TYPE(QLOCAL)
DESCR(IBM MQ Publish/Subscribe Event Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.QMGR.EVENT)          TYPE(QLOCAL)
DESCR(IBM MQ Queue Manager Event Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.STATISTICS.QUEUE)    TYPE(QLOCAL)
DESCR(IBM MQ Statistics Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.ADMIN.TRACE.ROUTE.QUEUE)   TYPE(QLOCAL)
DESCR(IBM MQ Trace Route Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.AUTH.DATA.QUEUE)           TYPE(QLOCAL)
DESCR(IBM MQ Authority Data Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.CHANNEL.INITQ)             TYPE(QLOCAL)
DESCR(IBM MQ Channel Initiation Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.CHANNEL.SYNCQ)             TYPE(QLOCAL)
DESCR(IBM MQ Channel Sync Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.CHLAUTH.DATA.QUEUE)        TYPE(QLOCAL)
DESCR(IBM MQ Channel Auth Data Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.CICS.INITIATION.QUEUE)     TYPE(QLOCAL)
DESCR(IBM MQ CICS Initiation Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.CLUSTER.COMMAND.QUEUE)     TYPE(QLOCAL)
DESCR(IBM MQ Cluster Command Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.CLUSTER.HISTORY.QUEUE)     TYPE(QLOCAL)
DESCR(IBM MQ Cluster History Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.CLUSTER.REPOSITORY.QUEUE)  TYPE(QLOCAL)
DESCR(IBM MQ Cluster Repository Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.CLUSTER.TRANSMIT.QUEUE)    TYPE(QLOCAL)
DESCR(IBM MQ Default Cluster Transmission Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.DEAD.LETTER.QUEUE)         TYPE(QLOCAL)
DESCR(IBM MQ Default Dead Letter Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.DEFAULT.INITIATION.QUEUE)  TYPE(QLOCAL)
DESCR(IBM MQ Default Initiation Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.DEFAULT.LOCAL.QUEUE)       TYPE(QLOCAL)        DESCR( )
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.DURABLE.SUBSCRIBER.QUEUE)  TYPE(QLOCAL)
DESCR(IBM MQ Durable Subscription Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.HIERARCHY.STATE)           TYPE(QLOCAL)
DESCR(IBM MQ Hierarchy State)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.INTER.QMGR.CONTROL)        TYPE(QLOCAL)
DESCR(IBM MQ Inter Queue Manager Control)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.INTER.QMGR.FANREQ)         TYPE(QLOCAL)
DESCR(IBM MQ Inter Queue Manager Fan-out Requests)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.INTER.QMGR.PUBS)           TYPE(QLOCAL)
DESCR(IBM MQ Inter Queue Manager Publications)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.PENDING.DATA.QUEUE)        TYPE(QLOCAL)
DESCR(IBM MQ Pending Data Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.RETAINED.PUB.QUEUE)        TYPE(QLOCAL)
DESCR(IBM MQ Retained Publications)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.SELECTION.EVALUATION.QUEUE)                    TYPE(QLOCAL)
DESCR(IBM MQ Selection Evaluation Queue)
AMQ8409I: Display Queue details.
QUEUE(SYSTEM.SELECTION.VALIDATION.QUEUE)                    TYPE(QLOCAL)
DESCR(IBM MQ Selection Validation Queue)
Disconnected from 'QM1'
MQSC Command summary - Issued: 1 Success: 1 Fail: 0 
=== stderr
=== status
0
