# A failure inside a script's loop with -s: the failed ALTER stops the file at
# once, after its reply has come; the rest of the loop and the file never run.
=== args
-m QM1 -s -i {TMP}/commands.tlx
=== file commands.tlx
@n = 0
while (@n < 3)
  @n = @n + 1
  dis qmgr qmname
  if (@n = 2)
    alter qlocal(NO.SUCH.QUEUE) maxdepth(10)
  endif
endwhile
print "never"
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
[hh:mm:ss] alter qlocal(NO.SUCH.QUEUE) maxdepth(10)
AMQ8147E: IBM MQ object NO.SUCH.QUEUE not found.
Command file processing terminated due to error
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 2 Fail: 1 
=== stderr
=== status
65
