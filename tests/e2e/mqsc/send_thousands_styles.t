# Every thousands separator style that the output uses can be typed back:
# the apostrophe between digits is a separator, not a quote, while a quoted
# text keeps its quotes; a misplaced separator is refused.
=== args
-m QM1 -f
=== env
MQSIM_QMGRS=QM1
=== stdin
DEFINE QLOCAL(APP.Q1)
=set thousep(apost)
DIS QL(APP.Q1) MAXDEPTH
ALTER QLOCAL(APP.Q1) MAXDEPTH(13'000) DESCR('it''s 1''2')
DIS QL(APP.Q1) MAXDEPTH DESCR
ALTER QLOCAL(APP.Q1) MAXDEPTH(13'00)
=set thousep(space)
ALTER QLOCAL(APP.Q1) MAXDEPTH(14 000)
DIS QL(APP.Q1) MAXDEPTH
=set thousep(dot) decsep(comma)
ALTER QLOCAL(APP.Q1) MAXDEPTH(15.000)
DIS QL(APP.Q1) MAXDEPTH
=set thousep(comma) decsep(dot)
ALTER QLOCAL(APP.Q1) MAXDEPTH(16,000)
DIS QL(APP.Q1) MAXDEPTH
=== stdout
TAMLO - Version 1.0.0
Connected to 'QM1'
[12:00:00] DEFINE QLOCAL(APP.Q1)
AMQ8006I: IBM MQ queue created.
[12:00:00] =set thousep(apost)
thousep setting changed
[12:00:00] DIS QL(APP.Q1) MAXDEPTH
QUEUE(APP.Q1) TYPE(QLOCAL) MAXDEPTH(5'000)
[12:00:00] ALTER QLOCAL(APP.Q1) MAXDEPTH(13'000) DESCR('it''s 1''2')
AMQ8008I: IBM MQ queue changed.
[12:00:00] DIS QL(APP.Q1) MAXDEPTH DESCR
QUEUE(APP.Q1) TYPE(QLOCAL) DESCR(it's 1'2) MAXDEPTH(13'000)
[12:00:00] ALTER QLOCAL(APP.Q1) MAXDEPTH(13'00)
Thousands separator(''') seems misplaced
[12:00:00] =set thousep(space)
thousep setting changed
[12:00:00] ALTER QLOCAL(APP.Q1) MAXDEPTH(14 000)
AMQ8008I: IBM MQ queue changed.
[12:00:00] DIS QL(APP.Q1) MAXDEPTH
QUEUE(APP.Q1) TYPE(QLOCAL) MAXDEPTH(14 000)
[12:00:00] =set thousep(dot) decsep(comma)
thousep setting changed
decsep setting changed
[12:00:00] ALTER QLOCAL(APP.Q1) MAXDEPTH(15.000)
AMQ8008I: IBM MQ queue changed.
[12:00:00] DIS QL(APP.Q1) MAXDEPTH
QUEUE(APP.Q1) TYPE(QLOCAL) MAXDEPTH(15.000)
[12:00:00] =set thousep(comma) decsep(dot)
thousep setting changed
decsep setting changed
[12:00:00] ALTER QLOCAL(APP.Q1) MAXDEPTH(16,000)
AMQ8008I: IBM MQ queue changed.
[12:00:00] DIS QL(APP.Q1) MAXDEPTH
QUEUE(APP.Q1) TYPE(QLOCAL) MAXDEPTH(16,000)
Disconnected from 'QM1'
MQSC Command summary - Issued: 11 Success: 10 Fail: 1 
=== stderr
=== status
65
