# Trace component letters are e, m, t and M.
=== args
-T mx!run.trc
=== stdout
=== stderr
Unknown trace component 'x'
=== status
132
