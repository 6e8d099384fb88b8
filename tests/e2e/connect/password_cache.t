# A password asked for with pwd(*) (in file mode, without a terminal, it
# cannot be typed and is empty) is asked once: after the connect worked, a
# later connect to the same queue manager without user() or pwd() takes the
# user and password from the cache, which the queue manager requires here.
# An empty user() forgets them, and a refused password is reported (its echo
# shows pwd(*): a password never reaches the output).
=== args
-x -i {TMP}/commands.tlx
=== file qmgrs/QM1/users
bob
=== file commands.tlx
=conn qm(QM1)
alter authinfo(SYSTEM.DEFAULT.AUTHINFO.IDPWOS) authtype(IDPWOS) chcklocl(REQUIRED)
=disc
=conn qm(QM1) user(bob) pwd(*)
=disc
=conn qm(QM1)
dis qmgr qmname
=disc
=conn qm(QM1) user()
=conn qm(QM1) user(bob) pwd(wrong)
=== stdout
TAMLO - Version 1.0.0
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] alter authinfo(SYSTEM.DEFAULT.AUTHINFO.IDPWOS) authtype(IDPWOS) chckl
ocl(REQUIRED)
AMQ8567I: IBM MQ authentication information changed.
[hh:mm:ss] =disc
Disconnected from 'QM1'
Password prompt not supported for non-stdin file
[hh:mm:ss] =conn qm(QM1) user(bob) pwd(*)
Connected to 'QM1'
[hh:mm:ss] =disc
Disconnected from 'QM1'
[hh:mm:ss] =conn qm(QM1)
Connected to 'QM1'
[hh:mm:ss] dis qmgr qmname
QMNAME(QM1)
[hh:mm:ss] =disc
Disconnected from 'QM1'
[hh:mm:ss] =conn qm(QM1) user()
Connect to 'QM1' failed. RC(2035) Not authorized
[hh:mm:ss] =conn qm(QM1) user(bob) pwd(*)
Connect to 'QM1' failed. RC(2035) Not authorized
MQSC Command summary - Issued: 2 Success: 2 Fail: 0 
=== stderr
=== status
128
