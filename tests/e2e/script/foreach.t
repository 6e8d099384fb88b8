# foreach runs its body once per response of a DISPLAY command: attribute names
# read the response's values (CURDEPTH as a number, DESCR always as text, an
# attribute not in the response as an empty string).  How the replies
# themselves are laid out is the formatter's business, not checked here.
=== args
-m QM1 -i cmds.tlx
=== env
MQSIM_QMGRS=QM1
=== file cmds.tlx
def ql(APP.ONE) descr('12')
def ql(APP.TWO) descr('second queue')
foreach (dis ql(APP.*) curdepth descr)
  print _idxEach, QUEUE, CURDEPTH + 1, DESCR + 1, "[" + MAXDEPTH + "]"
endfor
print "responses", _numEach
=== contains
[12:00:00] dis ql(APP.*) curdepth descr
1 APP.ONE 1 3 []
2 APP.TWO 1 13 []
responses 2
MQSC Command summary - Issued: 3 Success: 3 Fail: 0 
=== stderr
=== status
0
