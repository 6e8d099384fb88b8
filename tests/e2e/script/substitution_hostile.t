# Reply data is never code: descriptions that try to end their quote, split
# the command at ";" or hold "<@...>" are read from real replies and copied
# into later commands, where each stays text inside its one command (quotes
# doubled inside the MQSC quoted string), so the copy equals the original and
# nothing of the values runs.
=== args
-m QM1 -i cmds.tlx
=== env
MQSIM_QMGRS=QM1
=== file cmds.tlx
@lt = '<@lt> "q" ;'
def ql(SRC.1) descr('x'');print upper(''hit''),(''')
def ql(SRC.2) descr('A;print upper(''hit'')')
def ql(SRC.3) descr('<@lt>')
def ql(COPY)
foreach(dis ql(SRC.*) descr)
  @d = DESCR
  alter ql(COPY) descr('<@d>')
  dis ql(COPY) descr
  dis ql(<@d>)
endfor
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[hh:mm:ss] def ql(SRC.1) descr('x'');print upper(''hit''),(''')
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] def ql(SRC.2) descr('A;print upper(''hit'')')
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] def ql(SRC.3) descr('<@lt> "q" ;')
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] def ql(COPY)
AMQ8006I: IBM MQ queue created.
[hh:mm:ss] dis ql(SRC.*) descr
QUEUE(SRC.1) TYPE(QLOCAL) DESCR('x'');print upper(''hit''),(''')
QUEUE(SRC.2) TYPE(QLOCAL) DESCR(A;print upper('hit'))
QUEUE(SRC.3) TYPE(QLOCAL) DESCR(<@lt> "q" ;)
[hh:mm:ss] alter ql(COPY) descr('x'');print upper(''hit''),(''')
AMQ8008I: IBM MQ queue changed.
[hh:mm:ss] dis ql(COPY) descr
QUEUE(COPY) TYPE(QLOCAL) DESCR('x'');print upper(''hit''),(''')
[hh:mm:ss] dis ql(x');print upper('hit'),(')
Unexpected quote in keyword 'ql'
[hh:mm:ss] alter ql(COPY) descr('A;print upper(''hit'')')
AMQ8008I: IBM MQ queue changed.
[hh:mm:ss] dis ql(COPY) descr
QUEUE(COPY) TYPE(QLOCAL) DESCR(A;print upper('hit'))
[hh:mm:ss] dis ql(A;print upper('hit'))
Unexpected character ')' in keyword 'ql'
[hh:mm:ss] alter ql(COPY) descr('<@lt> "q" ;')
AMQ8008I: IBM MQ queue changed.
[hh:mm:ss] dis ql(COPY) descr
QUEUE(COPY) TYPE(QLOCAL) DESCR(<@lt> "q" ;)
[hh:mm:ss] dis ql(<@lt> "q" ;)
Unexpected character ';' in keyword 'ql'
Disconnected from 'QM1'
MQSC Command summary - Issued: 14 Success: 11 Fail: 3 
=== stderr
=== status
65
