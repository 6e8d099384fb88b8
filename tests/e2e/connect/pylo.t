# Pylo mode: =pylo sends the following commands to the event processor's
# command queue and asks the processor for its command level (its answer is
# shown with the debug letter s); =mqsc sends them to the command server again.
=== args
-x -D s -i {TMP}/commands.tlx
=== env
MQSIM_PYLO=941
=== file commands.tlx
=conn qm(QM1)
=pylo
display evqmgr(*)
=mqsc
dis qmgr qmname
=== contains
Query Command Level worked CMDLVL(942)
Connected to 'QM1'
] display evqmgr(*)
EVQMGR(QM1)
Query PYLO Command Level worked CMDLVL(941)
] dis qmgr qmname
QMNAME(QM1)
=== absent
Not currently connected.
=== stderr
=== status
0
