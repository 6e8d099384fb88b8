# An =conn with a value it can not take is refused before anything changes: no
# definition is made and no connect is tried.
=== args
-x
=== stdin
=conn qm(QMA) wait(soon)
=conn sharecnv(-5)
=conn compmsg(zip)
=conn comphdr(zlibfast)
=conn qm(A23456789012345678901234567890123456789012345678X)
=conn conname(host(1414)) client user
=show conns
=disc
=pylo
=mqsc
=clear
=clear qlocal(Q1) depth(many)
=clear qlocal(Q1)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QMA) wait(soon)
Please enter a number for 'wait'
[hh:mm:ss] =conn sharecnv(-5)
Please enter a number for 'sharecnv'
[hh:mm:ss] =conn compmsg(zip)
Unknown value 'zip' for 'compmsg'
[hh:mm:ss] =conn comphdr(zlibfast)
Unknown value 'zlibfast' for 'comphdr'
[hh:mm:ss] =conn qm(A23456789012345678901234567890123456789012345678X)
The value of 'qm' can not be longer than 48 characters
[hh:mm:ss] =conn conname(host(1414)) client user
Missing value for parameter 'user'
[hh:mm:ss] =show conns
No current connections
[hh:mm:ss] =disc
Not currently connected.
[hh:mm:ss] =pylo
Not currently connected.
[hh:mm:ss] =mqsc
Not currently connected.
[hh:mm:ss] =clear
Please enter a QLOCAL parameter
[hh:mm:ss] =clear qlocal(Q1) depth(many)
Please enter a number for 'depth'
[hh:mm:ss] =clear qlocal(Q1)
Not currently connected.
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
131
