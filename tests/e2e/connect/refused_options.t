# A queue manager of an older release refuses the application name (MQCNO
# version 7) with MQRC_CNO_ERROR and the accounting and binding options with
# MQRC_OPTIONS_ERROR: the connect is tried again without each of them and
# succeeds; its connections then carry no application name of their own.
=== args
-m QM1
=== env
MQSIM_REFUSE=APPLNAME,ACCOUNTING,BINDING
=== stdin
dis conn(*) type(conn) appltag
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] dis conn(*) type(conn) appltag
AMQ8276I: Display Connection details.
CONN(0000000000000001)
EXTCONN(414D5143000000002020202020202020)                   TYPE(CONN)
APPLTAG(amqpcsea)
AMQ8276I: Display Connection details.
CONN(0000000000000100)
EXTCONN(414D5143000000002020202020202020)                   TYPE(CONN)
APPLTAG(tamlo)
AMQ8276I: Display Connection details.
CONN(0000000000000101)
EXTCONN(414D5143000000002020202020202020)                   TYPE(CONN)
APPLTAG(tamlo)
Disconnected from 'QM1'
MQSC Command summary - Issued: 1 Success: 1 Fail: 0 
=== stderr
=== status
0
