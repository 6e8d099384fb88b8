// IBM MQ constants: values (filled in with the vocabulary tables).
#pragma once
