# The reply queue is made from the model queue with the name template of
# replypfx(): "%U" is the user in upper case, "%u" as it is and "%%" one
# percent sign; TAMLO_REPLY_PREFIX gives the template when replypfx() does not.
=== args
-x
=== env
TAMLO_REPLY_PREFIX=ENV.%U.*
=== stdin
=conn qm(QM1) replypfx(ADM.%U.*)
dis ql(ADM.*)
=conn qm(QM2) replypfx(A%%B.*)
dis ql(A%*)
=disc
=conn qm(QM2)
dis ql(ENV.*)
=== contains
Connected to 'QM1'
QUEUE(ADM.
QUEUE(A%B.
QUEUE(ENV.
=== absent
QUEUE(TAMLO.
=== stderr
=== status
0
