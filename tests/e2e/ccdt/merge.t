# =merge copies the matching channels of another table into the current one:
# new ones are written, existing ones replaced only with replace(yes).  The
# checks of its keywords come first.
=== args
-x
=== stdin
=merge ccdt({TMP}/source.tab) channel(*)
=ccdt file({TMP}/source.tab)
DEFINE CHANNEL(APP.ONE) CONNAME('one(1414)')
DEFINE CHANNEL(APP.TWO) CONNAME('two(1414)')
DEFINE CHANNEL(OTHER) CONNAME('other(1414)')
=ccdt file({TMP}/target.tab)
DEFINE CHANNEL(APP.TWO) CONNAME('old(1414)')
=merge channel(*)
=merge ccdt({TMP}/source.tab)
=merge ccdt({TMP}/source.tab) channel()
=merge ccdt({TMP}/source.tab) channel(APP.*)
DIS CHL(*) CONNAME
=merge ccdt({TMP}/source.tab) channel(APP.*) replace(yes)
DIS CHL(*) CONNAME
=merge ccdt({TMP}/nosuch.tab) channel(*)
=== stdout
TAMLO - Version 1.0.0
[14:01:34] =merge ccdt({TMP}/source.tab) channel(*)
The merge command should be issued while in CCDT mode
[14:01:34] =ccdt file({TMP}/source.tab)
[14:01:34] DEFINE CHANNEL(APP.ONE) CONNAME('one(1414)')
AMQ8016: IBM MQ channel 'APP.ONE' defined
[14:01:34] DEFINE CHANNEL(APP.TWO) CONNAME('two(1414)')
AMQ8016: IBM MQ channel 'APP.TWO' defined
[14:01:34] DEFINE CHANNEL(OTHER) CONNAME('other(1414)')
AMQ8016: IBM MQ channel 'OTHER' defined
[14:01:34] =ccdt file({TMP}/target.tab)
[14:01:34] DEFINE CHANNEL(APP.TWO) CONNAME('old(1414)')
AMQ8016: IBM MQ channel 'APP.TWO' defined
[14:01:34] =merge channel(*)
Please enter a CCDT parameter
[14:01:34] =merge ccdt({TMP}/source.tab)
Please enter a CHANNEL parameter
[14:01:34] =merge ccdt({TMP}/source.tab) channel()
The CHANNEL parameter should not be empty
[14:01:34] =merge ccdt({TMP}/source.tab) channel(APP.*)
Channel 'APP.ONE' written.
CCDT Migration:  Found:2  Written:1  Replaced:0  Not Replaced:1
[14:01:34] DIS CHL(*) CONNAME
CHANNEL(APP.ONE) CHLTYPE(CLNTCONN) CONNAME(one(1414))
CHANNEL(APP.TWO) CHLTYPE(CLNTCONN) CONNAME(old(1414))
[14:01:34] =merge ccdt({TMP}/source.tab) channel(APP.*) replac
e(yes)
Channel 'APP.ONE' replaced.
Channel 'APP.TWO' replaced.
CCDT Migration:  Found:2  Written:0  Replaced:2  Not Replaced:0
[14:01:34] DIS CHL(*) CONNAME
CHANNEL(APP.ONE) CHLTYPE(CLNTCONN) CONNAME(one(1414))
CHANNEL(APP.TWO) CHLTYPE(CLNTCONN) CONNAME(two(1414))
[14:01:34] =merge ccdt({TMP}/nosuch.tab) channel(*)
Can not find file '{TMP}/nosuch.tab'
MQSC Command summary - Issued: 6 Success: 6 Fail: 0 
=== stderr
=== status
65
