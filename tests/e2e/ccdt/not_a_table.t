# A file that is not a record file ("AMQR") is refused by every command and is
# left exactly as it was; so is a directory given as the table.
=== args
-n -t {TMP}/notes.txt
=== file notes.txt
These are notes, not a channel table.
=== stdin
DIS CHL(*)
DEFINE CHANNEL(C1) CONNAME(host)
DELETE CHANNEL(C1)
DEFINE AUTHINFO(L1) AUTHTYPE(CRLLDAP) CONNAME(ldap)
=ccdt file({TMP}/sub/)
DIS CHL(*)
=ccdt file({TMP}/sub)
DIS CHL(*)
=== file sub/README
A directory where a table is expected.
=== expect-file notes.txt
These are notes, not a channel table.
=== stdout
TAMLO - Version 1.0.0
File '{TMP}/notes.txt' does not appear to be the correct forma
t
[14:02:02] DIS CHL(*)
File '{TMP}/notes.txt' does not appear to be the correct forma
t
[14:02:02] DEFINE CHANNEL(C1) CONNAME(host)
File '{TMP}/notes.txt' does not appear to be the correct forma
t
[14:02:02] DELETE CHANNEL(C1)
File '{TMP}/notes.txt' does not appear to be the correct forma
t
[14:02:02] DEFINE AUTHINFO(L1) AUTHTYPE(CRLLDAP) CONNAME(ldap)
File '{TMP}/notes.txt' does not appear to be the correct forma
t
[14:02:02] =ccdt file({TMP}/sub/)
[14:02:02] DIS CHL(*)
Can not find file '{TMP}/sub/AMQCLCHL.TAB'
[14:02:02] =ccdt file({TMP}/sub)
Error accessing file '{TMP}/sub' RC[21] Is a directory
[14:02:02] DIS CHL(*)
Error accessing file '{TMP}/sub' RC[21] Is a directory
MQSC Command summary - Issued: 6 Success: 0 Fail: 6 
=== stderr
=== status
131
