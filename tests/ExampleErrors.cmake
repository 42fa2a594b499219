# Fails unless the example DUMP refuses each bad command line with one line that names the choices.

function(expect_refusal choice)
    execute_process(COMMAND ${DUMP} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT status EQUAL 1 OR output OR NOT error MATCHES "^dump: [^\n]*${choice}[^\n]*\n$")
        message(SEND_ERROR "dump ${ARGN} ended with ${status} and wrote: ${output}${error}")
    endif()
endfunction()

expect_refusal(bracket no-such-sample)
expect_refusal(--structure-only bracket --no-such-flag)
expect_refusal(ObfuscateLabels bracket --on NoSuchOption)
expect_refusal(face-meshes bracket --geometry none)
