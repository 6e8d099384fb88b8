# A password asked for with pwd(*) can not be read when standard input is not a
# terminal: the run says so and the connect goes on with an empty password.
=== args
-x
=== stdin
=conn qm(NOSUCHQM) user(someone) pwd(*)
=== contains
Password prompt not supported for non-stdin file
[hh:mm:ss] =conn qm(NOSUCHQM) user(someone) pwd(*)
Connect to 'NOSUCHQM' failed
=== stderr
=== status
128
