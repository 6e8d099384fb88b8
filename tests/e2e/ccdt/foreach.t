# foreach over a client channel table: the loop walks the table's DISPLAY
# replies in key order and reads their attributes; a generic name that matches
# nothing runs the body no time.
=== args
-n -t {TMP}/AMQCLCHL.TAB -e
=== stdin
DEFINE CHANNEL(B.CHL) CHLTYPE(CLNTCONN) CONNAME('hostb(1415)') QMNAME(QMB)
DEFINE CHANNEL(A.CHL) CHLTYPE(CLNTCONN) CONNAME('hosta(1414)') QMNAME(QMA)
foreach (DIS CHANNEL(*) QMNAME CONNAME)
  print _idxEach, CHANNEL, "to", QMNAME, "at", CONNAME
endfor
print "channels:", _numEach
foreach (DIS CHANNEL(NONE*))
  print "never"
endfor
print "none:", _numEach
=== stdout
TAMLO - Version 1.0.0
AMQ8016: IBM MQ channel 'B.CHL' defined
AMQ8016: IBM MQ channel 'A.CHL' defined
CHANNEL(A.CHL) CHLTYPE(CLNTCONN) CONNAME(hosta(1414)) QMNAME(QMA)
CHANNEL(B.CHL) CHLTYPE(CLNTCONN) CONNAME(hostb(1415)) QMNAME(QMB)
1 A.CHL to QMA at hosta(1414)
2 B.CHL to QMB at hostb(1415)
channels: 2
AMQ8147: No channels found.
none: 0
MQSC Command summary - Issued: 4 Success: 4 Fail: 0 
=== stderr
=== status
0
