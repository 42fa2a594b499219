# Fails unless LIBRARY exports the two public classes and nothing else. Run with -DNM=... -DLIBRARY=... -P.

execute_process(COMMAND ${NM} --dynamic --defined-only --demangle --format=just-symbols ${LIBRARY}
                OUTPUT_VARIABLE listing OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" symbols "${listing}")

foreach(expected "VelkorProducer::BeginProcess" "VelkorProducerOptions::SetExportSektchesEnabled")
    if(NOT listing MATCHES ${expected})
        message(SEND_ERROR "${expected} is not exported")
    endif()
endforeach()

list(FILTER symbols EXCLUDE REGEX "^((typeinfo|vtable) for )?VelkorProducer(Options)?(::|$)")
foreach(symbol IN LISTS symbols)
    message(SEND_ERROR "${symbol} is exported")
endforeach()
