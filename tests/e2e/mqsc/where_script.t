# Filters may read script variables and call script functions: the values are
# those of the moment the replies are filtered, the functions run once per
# object (their output follows the reply), and a sort key may be computed by a
# function too.  An undefined variable matches nothing.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.A) MAXDEPTH(100000) DESCR('alpha')
DEFINE QLOCAL(APP.B) MAXDEPTH(300) DESCR('beta')
DEFINE QLOCAL(APP.C) MAXDEPTH(5000) DESCR('gamma')
@min = 1000
func big(n)
  print "checking", @n
  return @n > @min
endfunc
func key(d)
  return 0 - @d
endfunc
DIS QL(APP.*) =WHERE(MAXDEPTH > @min)
DIS QL(APP.*) =WHERE(big(MAXDEPTH))
DIS QL(APP.*) =SORT(key(MAXDEPTH))
DIS QL(APP.*) =WHERE(DESCR LK @pat)
@pat = 'g*'
DIS QL(APP.*) =WHERE(DESCR LK @pat)
print "after"
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.A) MAXDEPTH(100000) DESCR('alpha')
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.B) MAXDEPTH(300) DESCR('beta')
AMQ8006I: IBM MQ queue created.
[12:00:00] DEFINE QLOCAL(APP.C) MAXDEPTH(5000) DESCR('gamma')
AMQ8006I: IBM MQ queue created.
[12:00:00] DIS QL(APP.*) =WHERE(MAXDEPTH > @min)
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(100000)
QUEUE(APP.C) TYPE(QLOCAL) MAXDEPTH(5000)
[12:00:00] DIS QL(APP.*) =WHERE(big(MAXDEPTH))
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(100000)
QUEUE(APP.C) TYPE(QLOCAL) MAXDEPTH(5000)
checking 100000
checking 300
checking 5000
[12:00:00] DIS QL(APP.*) =SORT(key(MAXDEPTH))
QUEUE(APP.A) TYPE(QLOCAL) MAXDEPTH(100000)
QUEUE(APP.C) TYPE(QLOCAL) MAXDEPTH(5000)
QUEUE(APP.B) TYPE(QLOCAL) MAXDEPTH(300)
[12:00:00] DIS QL(APP.*) =WHERE(DESCR LK @pat)
No matching responses received
[12:00:00] DIS QL(APP.*) =WHERE(DESCR LK @pat)
QUEUE(APP.C) TYPE(QLOCAL) DESCR(gamma)
after
Disconnected from 'QM1'
MQSC Command summary - Issued: 8 Success: 8 Fail: 0 
=== stderr
=== status
0
