# A configuration that can not be saved at the end of the run says why on
# standard error and makes the run a failure: here the configuration folder
# lies under a plain file, so its file can be neither read nor replaced.
=== args
-m QM1 -S -i {TMP}/commands.tlx
=== env
TAMLOCFG={TMP}/plainfile/cfg
=== file plainfile
a file where the configuration folder's parent should be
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
Error reading from file '{TMP}/plainfile/cfg/tamlo.cfg'
Configuration file '{TMP}/plainfile/cfg/tamlo.cfg' could not be read; not replaced
=== status
65
