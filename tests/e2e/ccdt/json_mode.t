# With a JSON table, AUTHINFO commands are refused: JSON tables have none.
# Nothing goes to a queue manager.
=== args
-j -t {TMP}/ccdt.json
=== stdin
DEFINE AUTHINFO(L1) AUTHTYPE(CRLLDAP) CONNAME(ldap)
DIS AUTHINFO(*)
=== contains
[hh:mm:ss] DEFINE AUTHINFO(L1) AUTHTYPE(CRLLDAP) CONNAME(ldap)
AMQ8150: JSON CCDT files do not support AUTHINFO commands
[hh:mm:ss] DIS AUTHINFO(*)
MQSC Command summary - Issued: 2 Success: 0 Fail: 2 
=== absent
Connected to
=== stderr
=== status
131
