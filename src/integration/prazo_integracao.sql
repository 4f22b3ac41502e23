SELECT segundos_limite_integracao
  FROM zelta.config_zelta
