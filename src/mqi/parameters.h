// IBM MQ constants: parameters (filled in with the vocabulary tables).
#pragma once
