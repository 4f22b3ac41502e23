SELECT ZELTA.HORAS(ZELTA.DIFERENCA_DATA_HORA(to_timestamp(CAST(:chegada AS text), 'DD/MM/YYYY HH24:MI:SS')::timestamp,
                                             to_timestamp(CAST(:embarque AS text), 'DD/MM/YYYY HH24:MI:SS')::timestamp)) X
