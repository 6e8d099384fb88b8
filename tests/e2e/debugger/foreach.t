# Stepping through a foreach loop shows each response as it becomes current
# ("RSP:"), where shows the loop; a statement that runs a command text inserts
# it, and the statements after it are numbered again.  Input ends at the
# print, which never runs.
=== args
-m QM1 -! -i cmds.tlx
=== env
MQSIM_QMGRS=QM1
=== file cmds.tlx
def ql(APP.ONE) descr('first')
def ql(APP.TWO) descr('second')
foreach (dis ql(APP.*) descr)
  @d = DESCR
endfor
@t = "@x = 5"
@t
print "x is", @x
=== stdin




where





list *

=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[14:14:10] def ql(APP.ONE) descr('first')
AMQ8006I: IBM MQ queue created.
[14:14:10] def ql(APP.TWO) descr('second')
AMQ8006I: IBM MQ queue created.
[14:14:10] dis ql(APP.*) descr
QUEUE(APP.ONE) TYPE(QLOCAL) DESCR(first)
QUEUE(APP.TWO) TYPE(QLOCAL) DESCR(second)
Disconnected from 'QM1'
MQSC Command summary - Issued: 3 Success: 3 Fail: 0 
=== stderr
CMD:                1 > def ql(APP.ONE) descr('first')
DBG>
CMD:                2 > def ql(APP.TWO) descr('second')
DBG>
CMD:                3 > foreach (dis ql(APP.*) descr)
DBG>
RSP: QUEUE(APP.ONE) TYPE(QLOCAL) DESCR(first)
CMD:                4 >   @d = DESCR
DBG>
CMD:                5 > endfor
DBG>where
Line:    3 [ 0]+CMD:                3   foreach (dis ql(APP.*) descr)
Line:    5 [ 0]+CMD:                5 > endfor
DBG>
RSP: QUEUE(APP.TWO) TYPE(QLOCAL) DESCR(second)
CMD:                4 >   @d = DESCR
DBG>
CMD:                5 > endfor
DBG>
CMD:                6 > @t = "@x = 5"
DBG>
CMD:                7 > @t
DBG>
CMD:                8 > @x = 5
DBG>list *
CMD:                1   def ql(APP.ONE) descr('first')
CMD:                2   def ql(APP.TWO) descr('second')
CMD:                3   foreach (dis ql(APP.*) descr)
CMD:                4     @d = DESCR
CMD:                5   endfor
CMD:                6   @t = "@x = 5"
CMD:                7   @t
CMD:                8 > @x = 5
CMD:                9   print "x is", @x
DBG>
CMD:                9 > print "x is", @x
DBG>
End of debug input
=== status
0
