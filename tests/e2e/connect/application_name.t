# Without refusals both connections of the console carry its application name.
=== args
-m QM1
=== stdin
dis conn(*) type(conn) appltag
=== contains
Connected to 'QM1'
APPLTAG(Kesta Software TAMLO)
=== absent
APPLTAG(tamlo)
=== stderr
=== status
0
