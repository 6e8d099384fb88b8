# A password asked for with pwd(*) can not be read when standard input is not a
# terminal: the run says so and the connect goes on with an empty password.
=== args
-x
=== stdin
=conn qm(NOSUCHQM) user(someone) pwd(*)
=== stdout
TAMLO - Version 1.0.0
Password prompt not supported for non-stdin file
[hh:mm:ss] =conn qm(NOSUCHQM) user(someone) pwd(*)
Connect to 'NOSUCHQM' failed. RC(2058) Queue manager name error
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
128
