// IBM MQ constants: reasons (filled in with the vocabulary tables).
#pragma once
