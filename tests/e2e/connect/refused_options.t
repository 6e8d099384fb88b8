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
=== contains
Connected to 'QM1'
APPLTAG(amqpcsea)
APPLTAG(tamlo)
MQSC Command summary - Issued: 1 Success: 1 Fail: 0 
=== absent
APPLTAG(Kesta Software TAMLO)
failed
=== stderr
=== status
0
