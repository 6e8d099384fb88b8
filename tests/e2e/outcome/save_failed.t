# A configuration save that fails at the end of the run gives its reason on
# standard error and makes the run a failure.
=== args
-m QM1 -S -i {TMP}/commands.tlx
=== file tamlo.cfg
history=500
=== file tamlo.cfb/blocking
the save file's name is taken by a directory
=== file commands.tlx
dis qmgr qmname
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
Disconnected from 'QM1'
MQSC Command summary - Issued: 1 Success: 1 Fail: 0 
=== stderr
Can not open file '{TMP}/tamlo.cfb' - Is a directory
=== status
65
