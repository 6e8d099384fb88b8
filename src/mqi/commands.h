// IBM MQ constants: commands (filled in with the vocabulary tables).
#pragma once
