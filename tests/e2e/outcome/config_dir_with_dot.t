# TAMLOCFG naming a directory whose path holds a "." (in a parent, or in the
# last component of a directory that exists) is that directory: the bootstrap
# file there runs.
=== args
-x -i {TMP}/commands.tlx
=== env
TAMLOCFG={TMP}/jo.smith/tamlo.d
=== file jo.smith/tamlo.d/bootstrap.tlx
print "bootstrap from jo.smith/tamlo.d"
=== file commands.tlx
print "done"
=== stdout
TAMLO - Version 1.0.0
bootstrap from jo.smith/tamlo.d
done
MQSC Command summary - Issued: 0 Success: 0 Fail: 0 
=== stderr
=== status
64
