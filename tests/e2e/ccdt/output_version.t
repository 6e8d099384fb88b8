# -V chooses the MQCD version written: with 7.1 (version 10) a definition that
# sets a field of a later version is written without it and reads back with
# that field at its default; an unknown release or version number ends the run.
=== args
-n -t {TMP}/old.tab -V 7.1
=== stdin
DEFINE CHANNEL(OLD) CONNAME('host(1414)') CERTLABL('mylabel') SHARECNV(5)
DIS CHL(OLD) CERTLABL SHARECNV VERSION
=== stdout
TAMLO - Version 1.0.0
[14:01:34] DEFINE CHANNEL(OLD) CONNAME('host(1414)') CERTLABL('mylabel') SHARECN
V(5)
AMQ8016: IBM MQ channel 'OLD' defined
[14:01:34] DIS CHL(OLD) CERTLABL SHARECNV VERSION
CHANNEL(OLD) CHLTYPE(CLNTCONN) CERTLABL( ) SHARECNV(5) VERSION(10)
MQSC Command summary - Issued: 2 Success: 2 Fail: 0 
=== stderr
=== status
0
