# -s stops at the first failure of the outcome rule, not at any error line: an
# empty DISPLAY (a success by default) and a screen command ignored in file
# mode go on; the refused value stops the file, and the run says it failed.
=== args
-m QM1 -s -i {TMP}/commands.tlx
=== file commands.tlx
dis ql(NO.SUCH.QUEUE)
dis ql(SYSTEM.DEFAULT.LOCAL.QUEUE) =where(maxdepth > 999999999)
=colour fgerror(red)
=set thousep(comma)
alter qlocal(SYSTEM.DEFAULT.LOCAL.QUEUE) maxdepth(2.5)
dis qmgr qmname
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] dis ql(NO.SUCH.QUEUE)
AMQ8147E: IBM MQ object NO.SUCH.QUEUE not found.
[hh:mm:ss] dis ql(SYSTEM.DEFAULT.LOCAL.QUEUE) =where(maxdepth > 999999999)
No matching responses received
[hh:mm:ss] =colour fgerror(red)
Command '=colour fgerror(red)' ignored in file mode
[hh:mm:ss] =set thousep(comma)
thousep setting changed
[hh:mm:ss] alter qlocal(SYSTEM.DEFAULT.LOCAL.QUEUE) maxdepth(2.5)
Real numbers are not supported in MQ commands
Command file processing terminated due to error
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 2 Fail: 1 
=== stderr
=== status
65
