# Without refusals both connections of the console carry its application name.
=== args
-m QM1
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
APPLTAG(Kesta Software TAMLO)
AMQ8276I: Display Connection details.
CONN(0000000000000101)
EXTCONN(414D5143000000002020202020202020)                   TYPE(CONN)
APPLTAG(Kesta Software TAMLO)
Disconnected from 'QM1'
MQSC Command summary - Issued: 1 Success: 1 Fail: 0 
=== stderr
=== status
0
